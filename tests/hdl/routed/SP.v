// Gowin's single-port block RAM as nextpnr-himbaechel-gowin leaves it in a routed netlist, a pin a
// bit, in the two configurations that the designs take, read with no output register, and nothing
// written: 1024 words of 18 bits (BIT_WIDTH 18, the ROM), or 512 words of 36 (BIT_WIDTH 36, a
// table of the boards' command line), the word w in the 18-bit words 2w + 1 and 2w of the initial
// values, addressed by AD13 to AD5, its second half's pins (ADB, CLKB, ...) the same as the first's. A configuration outside that stops the simulation with FAIL, as do a reset mode
// other than SYNC or ASYNC and RESET ever asserted: the model has no reset, and the ROM's netlist
// holds it off (GSR.v refuses the global reset).
module SP (
    input DI0, DI1, DI2, DI3, DI4, DI5, DI6, DI7, DI8, DI9, DI10, DI11, DI12, DI13, DI14, DI15, DI16, DI17, DI18, DI19, DI20, DI21, DI22, DI23, DI24, DI25, DI26, DI27, DI28, DI29, DI30, DI31, DI32, DI33, DI34, DI35,
    input AD0, AD1, AD2, AD3, AD4, AD5, AD6, AD7, AD8, AD9, AD10, AD11, AD12, AD13,
    input BLKSEL0, BLKSEL1, BLKSEL2, WRE, CLK, CE, OCE, RESET,
    input ADB0, ADB1, ADB2, ADB3, ADB4, ADB5, ADB6, ADB7, ADB8, ADB9, ADB10, ADB11, ADB12, ADB13,
    input BLKSELB0, BLKSELB1, BLKSELB2, WREB, CLKB, CEB, OCEB, RESETB,
    output DO0, DO1, DO2, DO3, DO4, DO5, DO6, DO7, DO8, DO9, DO10, DO11, DO12, DO13, DO14, DO15, DO16, DO17, DO18, DO19, DO20, DO21, DO22, DO23, DO24, DO25, DO26, DO27, DO28, DO29, DO30, DO31, DO32, DO33, DO34, DO35
);
    parameter BIT_WIDTH = 18;
    parameter READ_MODE = 1'b0;
    parameter BLK_SEL = 3'b000;
    parameter [63:0] RESET_MODE = "SYNC";
    parameter INIT_RAM_00 = 288'h0;
    parameter INIT_RAM_01 = 288'h0;
    parameter INIT_RAM_02 = 288'h0;
    parameter INIT_RAM_03 = 288'h0;
    parameter INIT_RAM_04 = 288'h0;
    parameter INIT_RAM_05 = 288'h0;
    parameter INIT_RAM_06 = 288'h0;
    parameter INIT_RAM_07 = 288'h0;
    parameter INIT_RAM_08 = 288'h0;
    parameter INIT_RAM_09 = 288'h0;
    parameter INIT_RAM_0A = 288'h0;
    parameter INIT_RAM_0B = 288'h0;
    parameter INIT_RAM_0C = 288'h0;
    parameter INIT_RAM_0D = 288'h0;
    parameter INIT_RAM_0E = 288'h0;
    parameter INIT_RAM_0F = 288'h0;
    parameter INIT_RAM_10 = 288'h0;
    parameter INIT_RAM_11 = 288'h0;
    parameter INIT_RAM_12 = 288'h0;
    parameter INIT_RAM_13 = 288'h0;
    parameter INIT_RAM_14 = 288'h0;
    parameter INIT_RAM_15 = 288'h0;
    parameter INIT_RAM_16 = 288'h0;
    parameter INIT_RAM_17 = 288'h0;
    parameter INIT_RAM_18 = 288'h0;
    parameter INIT_RAM_19 = 288'h0;
    parameter INIT_RAM_1A = 288'h0;
    parameter INIT_RAM_1B = 288'h0;
    parameter INIT_RAM_1C = 288'h0;
    parameter INIT_RAM_1D = 288'h0;
    parameter INIT_RAM_1E = 288'h0;
    parameter INIT_RAM_1F = 288'h0;
    parameter INIT_RAM_20 = 288'h0;
    parameter INIT_RAM_21 = 288'h0;
    parameter INIT_RAM_22 = 288'h0;
    parameter INIT_RAM_23 = 288'h0;
    parameter INIT_RAM_24 = 288'h0;
    parameter INIT_RAM_25 = 288'h0;
    parameter INIT_RAM_26 = 288'h0;
    parameter INIT_RAM_27 = 288'h0;
    parameter INIT_RAM_28 = 288'h0;
    parameter INIT_RAM_29 = 288'h0;
    parameter INIT_RAM_2A = 288'h0;
    parameter INIT_RAM_2B = 288'h0;
    parameter INIT_RAM_2C = 288'h0;
    parameter INIT_RAM_2D = 288'h0;
    parameter INIT_RAM_2E = 288'h0;
    parameter INIT_RAM_2F = 288'h0;
    parameter INIT_RAM_30 = 288'h0;
    parameter INIT_RAM_31 = 288'h0;
    parameter INIT_RAM_32 = 288'h0;
    parameter INIT_RAM_33 = 288'h0;
    parameter INIT_RAM_34 = 288'h0;
    parameter INIT_RAM_35 = 288'h0;
    parameter INIT_RAM_36 = 288'h0;
    parameter INIT_RAM_37 = 288'h0;
    parameter INIT_RAM_38 = 288'h0;
    parameter INIT_RAM_39 = 288'h0;
    parameter INIT_RAM_3A = 288'h0;
    parameter INIT_RAM_3B = 288'h0;
    parameter INIT_RAM_3C = 288'h0;
    parameter INIT_RAM_3D = 288'h0;
    parameter INIT_RAM_3E = 288'h0;
    parameter INIT_RAM_3F = 288'h0;

    localparam [64*288-1:0] INIT = {
        INIT_RAM_3F,
        INIT_RAM_3E,
        INIT_RAM_3D,
        INIT_RAM_3C,
        INIT_RAM_3B,
        INIT_RAM_3A,
        INIT_RAM_39,
        INIT_RAM_38,
        INIT_RAM_37,
        INIT_RAM_36,
        INIT_RAM_35,
        INIT_RAM_34,
        INIT_RAM_33,
        INIT_RAM_32,
        INIT_RAM_31,
        INIT_RAM_30,
        INIT_RAM_2F,
        INIT_RAM_2E,
        INIT_RAM_2D,
        INIT_RAM_2C,
        INIT_RAM_2B,
        INIT_RAM_2A,
        INIT_RAM_29,
        INIT_RAM_28,
        INIT_RAM_27,
        INIT_RAM_26,
        INIT_RAM_25,
        INIT_RAM_24,
        INIT_RAM_23,
        INIT_RAM_22,
        INIT_RAM_21,
        INIT_RAM_20,
        INIT_RAM_1F,
        INIT_RAM_1E,
        INIT_RAM_1D,
        INIT_RAM_1C,
        INIT_RAM_1B,
        INIT_RAM_1A,
        INIT_RAM_19,
        INIT_RAM_18,
        INIT_RAM_17,
        INIT_RAM_16,
        INIT_RAM_15,
        INIT_RAM_14,
        INIT_RAM_13,
        INIT_RAM_12,
        INIT_RAM_11,
        INIT_RAM_10,
        INIT_RAM_0F,
        INIT_RAM_0E,
        INIT_RAM_0D,
        INIT_RAM_0C,
        INIT_RAM_0B,
        INIT_RAM_0A,
        INIT_RAM_09,
        INIT_RAM_08,
        INIT_RAM_07,
        INIT_RAM_06,
        INIT_RAM_05,
        INIT_RAM_04,
        INIT_RAM_03,
        INIT_RAM_02,
        INIT_RAM_01,
        INIT_RAM_00
    };
    localparam WIDE = BIT_WIDTH == 36;
    reg [17:0] mem[0:1023];
    reg [35:0] q;
    integer i;
    initial begin
        // 16 words of 18 bits an INIT_RAM.
        for (i = 0; i < 1024; i = i + 1) mem[i] = INIT[i*18+:18];
        if (BIT_WIDTH != 18 && BIT_WIDTH != 36 || READ_MODE != 1'b0 || RESET_MODE != "SYNC" && RESET_MODE != "ASYNC") begin
            $display("FAIL: SP: a configuration this model does not have");
            $finish;
        end
    end

    wire [9:0] ad = {AD13, AD12, AD11, AD10, AD9, AD8, AD7, AD6, AD5, AD4};
    always @(RESET or posedge CLK)
        if (RESET !== 1'b0) begin
            $display("FAIL: SP: RESET asserted or unknown, a reset this model does not have");
            $finish;
        end
    always @(posedge CLK)
        if (WRE !== 1'b0 || WIDE && WREB !== 1'b0) begin
            $display("FAIL: SP: a write, which this model does not have");
            $finish;
        end else if (CE && {BLKSEL2, BLKSEL1, BLKSEL0} == BLK_SEL)
            q <= WIDE ? {mem[{ad[9:1], 1'b1}], mem[{ad[9:1], 1'b0}]} : {18'd0, mem[ad]};
    assign {DO35, DO34, DO33, DO32, DO31, DO30, DO29, DO28, DO27, DO26, DO25, DO24, DO23, DO22, DO21, DO20, DO19, DO18,
            DO17, DO16, DO15, DO14, DO13, DO12, DO11, DO10, DO9, DO8, DO7, DO6, DO5, DO4, DO3, DO2, DO1, DO0} = q;
    // The pins these configurations do not read.
    wire unused = &{DI0, DI1, DI2, DI3, DI4, DI5, DI6, DI7, DI8, DI9, DI10, DI11, DI12, DI13, DI14,
        DI15, DI16, DI17, DI18, DI19, DI20, DI21, DI22, DI23, DI24, DI25, DI26, DI27, DI28, DI29,
        DI30, DI31, DI32, DI33, DI34, DI35, AD0, AD1, AD2, AD3, OCE, ADB0, ADB1, ADB2, ADB3, ADB4,
        ADB5, ADB6, ADB7, ADB8, ADB9, ADB10, ADB11, ADB12, ADB13, BLKSELB0, BLKSELB1, BLKSELB2,
        CLKB, CEB, OCEB, RESETB};
endmodule
