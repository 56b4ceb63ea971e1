// ECP5's DP16KD as nextpnr-ecp5 leaves it in a routed netlist, in the three configurations that the
// designs take, with no output register and nothing written: port A reading 1024 words of 18 bits
// (DATA_WIDTH_A 18, a ROM), port A reading words of 4 bits at ADA13 to ADA2 (DATA_WIDTH_A 4, the
// NCO's sine_fine), the word n in bits 0-3, 4-7, 9-12 or 13-16 (n mod 4) of the 18-bit word n / 4
// of the initial values, or port B reading 512 words of 36 bits, {DOB, DOA}, the word w in the
// 18-bit words 2w + 1 and 2w of the initial values (DATA_WIDTH_A and _B 36, the pseudo-dual-port
// form, as a table of the boards' command line takes it). nextpnr
// disconnects an input it ties to a constant: the part's routing reads an unconnected input as 1,
// and the input's MUX parameter passes it, inverts it (INV) or replaces it (0, 1). A configuration
// outside that stops the simulation with FAIL, as do a reset mode other than SYNC or ASYNC, GSR
// enabled, and RSTA ever asserted: the model has no reset, and the ROM's netlists hold it off.
// The low address pins that these widths do not read (ADA0 and ADA1, ADB0 to ADB4) have no MUX
// parameter here.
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
    parameter DATA_WIDTH_B = 18;
    parameter REGMODE_A = "NOREG";
    parameter REGMODE_B = "NOREG";
    parameter CSDECODE_A = "0b000";
    parameter CSDECODE_B = "0b000";
    parameter [63:0] RESETMODE = "SYNC";
    parameter [63:0] GSR = "ENABLED";
    parameter [63:0] CLKAMUX = "CLKA";
    parameter [63:0] CEAMUX = "CEA";
    parameter [63:0] WEAMUX = "WEA";
    parameter [63:0] RSTAMUX = "RSTA";
    parameter [63:0] CSA0MUX = "CSA0";
    parameter [63:0] CSA1MUX = "CSA1";
    parameter [63:0] CSA2MUX = "CSA2";
    parameter [63:0] CLKBMUX = "CLKB";
    parameter [63:0] CEBMUX = "CEB";
    parameter [63:0] WEBMUX = "WEB";
    parameter [63:0] RSTBMUX = "RSTB";
    parameter [63:0] CSB0MUX = "CSB0";
    parameter [63:0] CSB1MUX = "CSB1";
    parameter [63:0] CSB2MUX = "CSB2";
    parameter [63:0] ADA2MUX = "ADA2";
    parameter [63:0] ADA3MUX = "ADA3";
    parameter [63:0] ADA4MUX = "ADA4";
    parameter [63:0] ADA5MUX = "ADA5";
    parameter [63:0] ADA6MUX = "ADA6";
    parameter [63:0] ADA7MUX = "ADA7";
    parameter [63:0] ADA8MUX = "ADA8";
    parameter [63:0] ADA9MUX = "ADA9";
    parameter [63:0] ADA10MUX = "ADA10";
    parameter [63:0] ADA11MUX = "ADA11";
    parameter [63:0] ADA12MUX = "ADA12";
    parameter [63:0] ADA13MUX = "ADA13";
    parameter [63:0] ADB5MUX = "ADB5";
    parameter [63:0] ADB6MUX = "ADB6";
    parameter [63:0] ADB7MUX = "ADB7";
    parameter [63:0] ADB8MUX = "ADB8";
    parameter [63:0] ADB9MUX = "ADB9";
    parameter [63:0] ADB10MUX = "ADB10";
    parameter [63:0] ADB11MUX = "ADB11";
    parameter [63:0] ADB12MUX = "ADB12";
    parameter [63:0] ADB13MUX = "ADB13";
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
    localparam WIDE = DATA_WIDTH_A == 36;  // the 36-bit form, read on port B
    localparam NARROW = DATA_WIDTH_A == 4;  // the 4-bit form, read on port A
    reg [17:0] mem[0:1023];
    reg [17:0] q;
    reg [35:0] q_wide;
    integer i;
    initial begin
        // 16 words of 20 bits an INITVAL, each word in its low 18.
        for (i = 0; i < 1024; i = i + 1) mem[i] = INIT[i*20+:18];
        if (!((DATA_WIDTH_A == 18 || NARROW) && CLKAMUX == "CLKA" || WIDE && DATA_WIDTH_B == 36 && CLKBMUX == "CLKB" &&
              CLKAMUX == "INV" && REGMODE_B == "NOREG" && CSDECODE_B == "0b000") ||
            REGMODE_A != "NOREG" || CSDECODE_A != "0b000" ||
            RESETMODE != "SYNC" && RESETMODE != "ASYNC" || GSR != "DISABLED") begin
            $display("FAIL: DP16KD: a configuration this model does not have");
            $finish;
        end
    end

    wire cea = pin(CEA, CEAMUX, "CEA");
    wire rsta = pin(RSTA, RSTAMUX, "RSTA");
    wire csa = {pin(CSA2, CSA2MUX, "CSA2"), pin(CSA1, CSA1MUX, "CSA1"), pin(CSA0, CSA0MUX, "CSA0")} == 3'b000;
    wire ceb = pin(CEB, CEBMUX, "CEB");
    wire rstb = pin(RSTB, RSTBMUX, "RSTB");
    wire csb = {pin(CSB2, CSB2MUX, "CSB2"), pin(CSB1, CSB1MUX, "CSB1"), pin(CSB0, CSB0MUX, "CSB0")} == 3'b000;
    // A write: port A's write enable, in the ROM's form (whose port A clock runs), or port B's
    // when enabled.
    wire write = !WIDE && pin(WEA, WEAMUX, "WEA") !== 1'b0 || pin(CEB, CEBMUX, "CEB") && pin(WEB, WEBMUX, "WEB") !== 1'b0;
    // The address pins through their MUX parameters, as the other inputs.
    wire [9:0] ada = {pin(ADA13, ADA13MUX, "ADA13"), pin(ADA12, ADA12MUX, "ADA12"), pin(ADA11, ADA11MUX, "ADA11"),
        pin(ADA10, ADA10MUX, "ADA10"), pin(ADA9, ADA9MUX, "ADA9"), pin(ADA8, ADA8MUX, "ADA8"),
        pin(ADA7, ADA7MUX, "ADA7"), pin(ADA6, ADA6MUX, "ADA6"), pin(ADA5, ADA5MUX, "ADA5"), pin(ADA4, ADA4MUX, "ADA4")};
    wire [11:0] ada_narrow = {ada, pin(ADA3, ADA3MUX, "ADA3"), pin(ADA2, ADA2MUX, "ADA2")};
    wire [17:0] narrow_word = mem[ada_narrow[11:2]];
    wire [3:0] nibble = ada_narrow[1:0] == 2'd0 ? narrow_word[3:0] : ada_narrow[1:0] == 2'd1 ? narrow_word[7:4] :
        ada_narrow[1:0] == 2'd2 ? narrow_word[12:9] : narrow_word[16:13];
    wire [8:0] adb = {pin(ADB13, ADB13MUX, "ADB13"), pin(ADB12, ADB12MUX, "ADB12"), pin(ADB11, ADB11MUX, "ADB11"),
        pin(ADB10, ADB10MUX, "ADB10"), pin(ADB9, ADB9MUX, "ADB9"), pin(ADB8, ADB8MUX, "ADB8"),
        pin(ADB7, ADB7MUX, "ADB7"), pin(ADB6, ADB6MUX, "ADB6"), pin(ADB5, ADB5MUX, "ADB5")};
    always @(rsta or posedge CLKA)
        if (!WIDE && rsta !== 1'b0) begin
            $display("FAIL: DP16KD: RSTA asserted or unknown, a reset this model does not have");
            $finish;
        end
    always @(rstb or posedge CLKB)
        if (WIDE && rstb !== 1'b0) begin
            $display("FAIL: DP16KD: RSTB asserted or unknown, a reset this model does not have");
            $finish;
        end
    always @(posedge CLKA)
        if (write) begin
            $display("FAIL: DP16KD: a write, which this model does not have");
            $finish;
        end else if (NARROW && cea && csa) q <= {14'd0, nibble};
        else if (!WIDE && cea && csa) q <= mem[ada];
    always @(posedge CLKB)
        if (WIDE && write) begin
            $display("FAIL: DP16KD: a write, which this model does not have");
            $finish;
        end else if (WIDE && ceb && csb) q_wide <= {mem[{adb, 1'b1}], mem[{adb, 1'b0}]};
    assign {DOA17, DOA16, DOA15, DOA14, DOA13, DOA12, DOA11, DOA10, DOA9, DOA8, DOA7, DOA6, DOA5, DOA4, DOA3, DOA2, DOA1, DOA0} =
        WIDE ? q_wide[17:0] : q;
    assign {DOB17, DOB16, DOB15, DOB14, DOB13, DOB12, DOB11, DOB10, DOB9, DOB8, DOB7, DOB6, DOB5, DOB4, DOB3, DOB2, DOB1, DOB0} =
        WIDE ? q_wide[35:18] : 18'd0;
    // The pins these configurations do not read.
    wire unused = &{DIA0, DIA1, DIA2, DIA3, DIA4, DIA5, DIA6, DIA7, DIA8, DIA9, DIA10, DIA11,
        DIA12, DIA13, DIA14, DIA15, DIA16, DIA17, ADA0, ADA1, narrow_word[8], narrow_word[17], OCEA, DIB0, DIB1, DIB2,
        DIB3, DIB4, DIB5, DIB6, DIB7, DIB8, DIB9, DIB10, DIB11, DIB12, DIB13, DIB14, DIB15, DIB16,
        DIB17, ADB0, ADB1, ADB2, ADB3, ADB4, OCEB};
endmodule
