// ECP5's MULT18X18D in the one configuration that rtl/nco/ecp5/nco_product.v takes, written
// from Lattice's description of the block, for the tests (ECP5's cell library in Yosys has no
// model of it): P = A * B (A signed with SIGNEDA high, B with SIGNEDB), through the input
// registers of A and B, the pipeline register after the multiplier and the output register, all
// on CLK0 and enabled by CE0. Any other configuration, GSR enabled, and RST0 ever asserted stop the
// simulation with FAIL: the model has no reset, and the design holds RST0 low. C, the shift
// chains and the other clocks are not modelled. Not for synthesis: Yosys knows the cell itself.
module MULT18X18D (
    input A17, A16, A15, A14, A13, A12, A11, A10, A9, A8, A7, A6, A5, A4, A3, A2, A1, A0, B17, B16, B15, B14, B13, B12, B11, B10, B9, B8, B7, B6, B5, B4, B3, B2, B1, B0, C17, C16, C15, C14, C13, C12, C11, C10, C9, C8, C7, C6, C5, C4, C3, C2, C1, C0,
    input SIGNEDA, SIGNEDB, SOURCEA, SOURCEB,
    input CLK0, CLK1, CLK2, CLK3, CE0, CE1, CE2, CE3, RST0, RST1, RST2, RST3,
    output P35, P34, P33, P32, P31, P30, P29, P28, P27, P26, P25, P24, P23, P22, P21, P20, P19, P18, P17, P16, P15, P14, P13, P12, P11, P10, P9, P8, P7, P6, P5, P4, P3, P2, P1, P0
);
    parameter [63:0] REG_INPUTA_CLK = "NONE";
    parameter [63:0] REG_INPUTA_CE = "CE0";
    parameter [63:0] REG_INPUTA_RST = "RST0";
    parameter [63:0] REG_INPUTB_CLK = "NONE";
    parameter [63:0] REG_INPUTB_CE = "CE0";
    parameter [63:0] REG_INPUTB_RST = "RST0";
    parameter [63:0] REG_INPUTC_CLK = "NONE";
    parameter [63:0] REG_PIPELINE_CLK = "NONE";
    parameter [63:0] REG_PIPELINE_CE = "CE0";
    parameter [63:0] REG_PIPELINE_RST = "RST0";
    parameter [63:0] REG_OUTPUT_CLK = "NONE";
    parameter [63:0] REG_OUTPUT_CE = "CE0";
    parameter [63:0] REG_OUTPUT_RST = "RST0";
    parameter [63:0] GSR = "ENABLED";
    parameter [63:0] RESETMODE = "SYNC";
    parameter [63:0] MULT_BYPASS = "DISABLED";

    wire [17:0] a = {A17, A16, A15, A14, A13, A12, A11, A10, A9, A8, A7, A6, A5, A4, A3, A2, A1, A0};
    wire [17:0] b = {B17, B16, B15, B14, B13, B12, B11, B10, B9, B8, B7, B6, B5, B4, B3, B2, B1, B0};
    reg [17:0] a_r, b_r;
    reg [35:0] m_r, p_r;
    initial
        if (REG_INPUTA_CLK != "CLK0" || REG_INPUTB_CLK != "CLK0" || REG_PIPELINE_CLK != "CLK0" ||
            REG_OUTPUT_CLK != "CLK0" || REG_INPUTC_CLK != "NONE" || REG_INPUTA_CE != "CE0" ||
            REG_INPUTB_CE != "CE0" || REG_PIPELINE_CE != "CE0" || REG_OUTPUT_CE != "CE0" ||
            REG_INPUTA_RST != "RST0" || REG_INPUTB_RST != "RST0" || REG_PIPELINE_RST != "RST0" ||
            REG_OUTPUT_RST != "RST0" || GSR != "DISABLED" || MULT_BYPASS != "DISABLED" ||
            RESETMODE != "SYNC" && RESETMODE != "ASYNC") begin
            $display("FAIL: MULT18X18D: a configuration this model does not have");
            $finish;
        end
    // The product of two 18-bit words, each signed or not, in 36 bits.
    function [35:0] product(input [17:0] x, input x_signed, input [17:0] y, input y_signed);
        reg signed [35:0] xs, ys;
        begin
            xs = x_signed ? {{18{x[17]}}, x} : {18'd0, x};
            ys = y_signed ? {{18{y[17]}}, y} : {18'd0, y};
            product = xs * ys;
        end
    endfunction
    always @(posedge CLK0) begin
        if (RST0 !== 1'b0) begin
            $display("FAIL: MULT18X18D: RST0 asserted or unknown, a reset this model does not have");
            $finish;
        end
        if (CE0) begin
            a_r <= a;
            b_r <= b;
            m_r <= product(a_r, SIGNEDA, b_r, SIGNEDB);
            p_r <= m_r;
        end
    end
    assign {P35, P34, P33, P32, P31, P30, P29, P28, P27, P26, P25, P24, P23, P22, P21, P20, P19, P18, P17, P16, P15, P14, P13, P12, P11, P10, P9, P8, P7, P6, P5, P4, P3, P2, P1, P0} = p_r;
    wire unused = &{C0, C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C17, SOURCEA, SOURCEB, CLK1, CLK2, CLK3, CE1, CE2, CE3, RST1, RST2, RST3};
endmodule
