// ECP5's DP16KD as nextpnr-ecp5 leaves it in a routed netlist, for the ROM's configuration only:
// port A reads 1024 words of 18 bits, with no output register, and nothing writes. nextpnr
// disconnects an input it ties to a constant: the part's routing reads an unconnected input as 1,
// and the input's MUX parameter passes it, inverts it (INV) or replaces it (0, 1). A configuration
// outside that stops the simulation with FAIL, as do a reset mode other than SYNC or ASYNC, GSR
// enabled, and RSTA ever asserted: the model has no reset, and the ROM's netlists hold it off.
module DP16KD (
    input DIA0, DIA1, DIA2, DIA3, DIA4, DIA5, DIA6, DIA7, DIA8, DIA9, DIA10, DIA11, DIA12, DIA13, DIA14, DIA15, DIA16, DIA17,
    input ADA0, ADA1, ADA2, ADA3, ADA4, ADA5, ADA6, ADA7, ADA8, ADA9, ADA10, ADA11, ADA12, ADA13,
    input CEA, OCEA, CLKA, WEA, RSTA, CSA0, CSA1, CSA2,
    output DOA0, DOA1, DOA2, DOA3, DOA4, DOA5, DOA6, DOA7, DOA8, DOA9, DOA10, DOA11, DOA12, DOA13, DOA14, DOA15, DOA16, DOA17,
    input DIB0, DIB1, DIB2, DIB3, DIB4, DIB5, DIB6, DIB7, DIB8, DIB9, DIB10, DIB11, DIB12, DIB13, DIB14, DIB15, DIB16, DIB17,
    input ADB0, ADB1, ADB2, ADB3, ADB4, ADB5, ADB6, ADB7, ADB8, ADB9, ADB10, ADB11, ADB12, ADB13,
    input CEB, OCEB, CLKB, WEB, RSTB, CSB0, CSB1, CSB2,
    output DOB0, DOB1, DOB2, DOB3, DOB4, DOB5, DOB6, DOB7, DOB8, DOB9, DOB10, DOB11, DOB12, DOB13, DOB14, DOB15, DOB16, DOB17
);
    parameter DATA_WIDTH_A = 18;
    parameter REGMODE_A = "NOREG";
    parameter CSDECODE_A = "0b000";
    parameter [63:0] RESETMODE = "SYNC";
    parameter [63:0] GSR = "ENABLED";
    parameter [63:0] CLKAMUX = "CLKA";
    parameter [63:0] CEAMUX = "CEA";
    parameter [63:0] WEAMUX = "WEA";
    parameter [63:0] RSTAMUX = "RSTA";
    parameter [63:0] CSA0MUX = "CSA0";
    parameter [63:0] CSA1MUX = "CSA1";
    parameter [63:0] CSA2MUX = "CSA2";
    parameter [63:0] CEBMUX = "CEB";
    parameter [63:0] WEBMUX = "WEB";
    parameter INITVAL_00 = 320'h0;
    parameter INITVAL_01 = 320'h0;
    parameter INITVAL_02 = 320'h0;
    parameter INITVAL_03 = 320'h0;
    parameter INITVAL_04 = 320'h0;
    parameter INITVAL_05 = 320'h0;
    parameter INITVAL_06 = 320'h0;
    parameter INITVAL_07 = 320'h0;
    parameter INITVAL_08 = 320'h0;
    parameter INITVAL_09 = 320'h0;
    parameter INITVAL_0A = 320'h0;
    parameter INITVAL_0B = 320'h0;
    parameter INITVAL_0C = 320'h0;
    parameter INITVAL_0D = 320'h0;
    parameter INITVAL_0E = 320'h0;
    parameter INITVAL_0F = 320'h0;
    parameter INITVAL_10 = 320'h0;
    parameter INITVAL_11 = 320'h0;
    parameter INITVAL_12 = 320'h0;
    parameter INITVAL_13 = 320'h0;
    parameter INITVAL_14 = 320'h0;
    parameter INITVAL_15 = 320'h0;
    parameter INITVAL_16 = 320'h0;
    parameter INITVAL_17 = 320'h0;
    parameter INITVAL_18 = 320'h0;
    parameter INITVAL_19 = 320'h0;
    parameter INITVAL_1A = 320'h0;
    parameter INITVAL_1B = 320'h0;
    parameter INITVAL_1C = 320'h0;
    parameter INITVAL_1D = 320'h0;
    parameter INITVAL_1E = 320'h0;
    parameter INITVAL_1F = 320'h0;
    parameter INITVAL_20 = 320'h0;
    parameter INITVAL_21 = 320'h0;
    parameter INITVAL_22 = 320'h0;
    parameter INITVAL_23 = 320'h0;
    parameter INITVAL_24 = 320'h0;
    parameter INITVAL_25 = 320'h0;
    parameter INITVAL_26 = 320'h0;
    parameter INITVAL_27 = 320'h0;
    parameter INITVAL_28 = 320'h0;
    parameter INITVAL_29 = 320'h0;
    parameter INITVAL_2A = 320'h0;
    parameter INITVAL_2B = 320'h0;
    parameter INITVAL_2C = 320'h0;
    parameter INITVAL_2D = 320'h0;
    parameter INITVAL_2E = 320'h0;
    parameter INITVAL_2F = 320'h0;
    parameter INITVAL_30 = 320'h0;
    parameter INITVAL_31 = 320'h0;
    parameter INITVAL_32 = 320'h0;
    parameter INITVAL_33 = 320'h0;
    parameter INITVAL_34 = 320'h0;
    parameter INITVAL_35 = 320'h0;
    parameter INITVAL_36 = 320'h0;
    parameter INITVAL_37 = 320'h0;
    parameter INITVAL_38 = 320'h0;
    parameter INITVAL_39 = 320'h0;
    parameter INITVAL_3A = 320'h0;
    parameter INITVAL_3B = 320'h0;
    parameter INITVAL_3C = 320'h0;
    parameter INITVAL_3D = 320'h0;
    parameter INITVAL_3E = 320'h0;
    parameter INITVAL_3F = 320'h0;

    // An input as the block sees it: an unconnected pin reads 1, then its MUX parameter.
    function pin(input value, input [63:0] mux, input [63:0] name);
        reg raw;
        begin
            raw = value === 1'bz ? 1'b1 : value;
            if (mux == "INV") pin = ~raw;
            else if (mux == "0") pin = 1'b0;
            else if (mux == "1") pin = 1'b1;
            else if (mux == name) pin = raw;
            else pin = 1'bx;
        end
    endfunction

    localparam [64*320-1:0] INIT = {
        INITVAL_3F,
        INITVAL_3E,
        INITVAL_3D,
        INITVAL_3C,
        INITVAL_3B,
        INITVAL_3A,
        INITVAL_39,
        INITVAL_38,
        INITVAL_37,
        INITVAL_36,
        INITVAL_35,
        INITVAL_34,
        INITVAL_33,
        INITVAL_32,
        INITVAL_31,
        INITVAL_30,
        INITVAL_2F,
        INITVAL_2E,
        INITVAL_2D,
        INITVAL_2C,
        INITVAL_2B,
        INITVAL_2A,
        INITVAL_29,
        INITVAL_28,
        INITVAL_27,
        INITVAL_26,
        INITVAL_25,
        INITVAL_24,
        INITVAL_23,
        INITVAL_22,
        INITVAL_21,
        INITVAL_20,
        INITVAL_1F,
        INITVAL_1E,
        INITVAL_1D,
        INITVAL_1C,
        INITVAL_1B,
        INITVAL_1A,
        INITVAL_19,
        INITVAL_18,
        INITVAL_17,
        INITVAL_16,
        INITVAL_15,
        INITVAL_14,
        INITVAL_13,
        INITVAL_12,
        INITVAL_11,
        INITVAL_10,
        INITVAL_0F,
        INITVAL_0E,
        INITVAL_0D,
        INITVAL_0C,
        INITVAL_0B,
        INITVAL_0A,
        INITVAL_09,
        INITVAL_08,
        INITVAL_07,
        INITVAL_06,
        INITVAL_05,
        INITVAL_04,
        INITVAL_03,
        INITVAL_02,
        INITVAL_01,
        INITVAL_00
    };
    reg [17:0] mem[0:1023];
    reg [17:0] q;
    integer i;
    initial begin
        // 16 words of 20 bits an INITVAL, each word in its low 18.
        for (i = 0; i < 1024; i = i + 1) mem[i] = INIT[i*20+:18];
        if (DATA_WIDTH_A != 18 || REGMODE_A != "NOREG" || CSDECODE_A != "0b000" || CLKAMUX != "CLKA" ||
            RESETMODE != "SYNC" && RESETMODE != "ASYNC" || GSR != "DISABLED") begin
            $display("FAIL: DP16KD: a configuration this model does not have");
            $finish;
        end
    end

    wire cea = pin(CEA, CEAMUX, "CEA");
    wire rsta = pin(RSTA, RSTAMUX, "RSTA");
    wire csa = {pin(CSA2, CSA2MUX, "CSA2"), pin(CSA1, CSA1MUX, "CSA1"), pin(CSA0, CSA0MUX, "CSA0")} == 3'b000;
    wire write = pin(WEA, WEAMUX, "WEA") !== 1'b0 || pin(CEB, CEBMUX, "CEB") && pin(WEB, WEBMUX, "WEB") !== 1'b0;
    wire [9:0] ada = {ADA13, ADA12, ADA11, ADA10, ADA9, ADA8, ADA7, ADA6, ADA5, ADA4};
    always @(rsta or posedge CLKA)
        if (rsta !== 1'b0) begin
            $display("FAIL: DP16KD: RSTA asserted or unknown, a reset this model does not have");
            $finish;
        end
    always @(posedge CLKA)
        if (write) begin
            $display("FAIL: DP16KD: a write, which this model does not have");
            $finish;
        end else if (cea && csa) q <= mem[ada];
    assign {DOA17, DOA16, DOA15, DOA14, DOA13, DOA12, DOA11, DOA10, DOA9, DOA8, DOA7, DOA6, DOA5, DOA4, DOA3, DOA2, DOA1, DOA0} = q;
    assign {DOB17, DOB16, DOB15, DOB14, DOB13, DOB12, DOB11, DOB10, DOB9, DOB8, DOB7, DOB6, DOB5, DOB4, DOB3, DOB2, DOB1, DOB0} = 18'd0;
    // The pins this configuration does not read.
    wire unused = &{DIA0, DIA1, DIA2, DIA3, DIA4, DIA5, DIA6, DIA7, DIA8, DIA9, DIA10, DIA11,
        DIA12, DIA13, DIA14, DIA15, DIA16, DIA17, ADA0, ADA1, ADA2, ADA3, OCEA, DIB0, DIB1, DIB2,
        DIB3, DIB4, DIB5, DIB6, DIB7, DIB8, DIB9, DIB10, DIB11, DIB12, DIB13, DIB14, DIB15, DIB16,
        DIB17, ADB0, ADB1, ADB2, ADB3, ADB4, ADB5, ADB6, ADB7, ADB8, ADB9, ADB10, ADB11, ADB12,
        ADB13, OCEB, CLKB, RSTB, CSB0, CSB1, CSB2};
endmodule
