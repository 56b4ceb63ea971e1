// nco_product (../nco_product.v) for Lattice Nexus: p = a * b, 4 enabled edges after them, from
// four MULT9X9 blocks with their input and output registers in use, so that no path leaves a
// block between its factors and its product. With a = ah * 2^9 + al and b = bh * 2^9 + bl (al, bl
// and bh unsigned, ah signed): p = al * bl + (al * bh + ah * bl) * 2^9 + ah * bh * 2^18. The
// first and last terms do not overlap, so one edge adds the two middle ones and sets the others
// side by side, and the next adds the two sums. Simulating it needs the blocks' model, Yosys's
// nexus/cells_sim.v.
module nco_product (
    input wire clk,
    input wire ce,
    input wire signed [15:0] a,
    input wire [14:0] b,
    output reg signed [31:0] p
);
    wire [8:0] al = a[8:0], ah = {{2{a[15]}}, a[15:9]};
    wire [8:0] bl = b[8:0], bh = {3'd0, b[14:9]};
    // The four products, ll = al * bl, lh = al * bh, hl = ah * bl, hh = ah * bh, each 2 edges
    // after its factors; the blocks of hl and hh take a as signed.
    wire [8:0] factor_a[0:3], factor_b[0:3];
    wire [17:0] z[0:3];
    assign {factor_a[0], factor_b[0]} = {al, bl};
    assign {factor_a[1], factor_b[1]} = {al, bh};
    assign {factor_a[2], factor_b[2]} = {ah, bl};
    assign {factor_a[3], factor_b[3]} = {ah, bh};
    genvar k;
    for (k = 0; k < 4; k = k + 1) begin : block
        MULT9X9 #(
            .REGINPUTA("REGISTER"),
            .REGINPUTB("REGISTER"),
            .REGOUTPUT("REGISTER"),
            .GSR("DISABLED"),
            .RESETMODE("SYNC")
        ) dsp (
            .A(factor_a[k]),
            .B(factor_b[k]),
            .CLK(clk),
            .CEA(ce),
            .RSTA(1'b0),
            .CEB(ce),
            .RSTB(1'b0),
            .SIGNEDA(k >= 2),
            .SIGNEDB(1'b0),
            .RSTOUT(1'b0),
            .CEOUT(ce),
            .Z(z[k])
        );
    end
    wire [17:0] ll = z[0], lh = z[1], hl = z[2], hh = z[3];
    // |a * b| < 2^30, so 32 bits hold every sum.
    reg [31:0] outer;
    reg signed [19:0] middle;
    wire [3:0] unused_hh_high = hh[17:14];
    always @(posedge clk) begin
        if (ce) begin
            outer <= {hh[13:0], ll};
            middle <= $signed({2'b00, lh}) + $signed({{2{hl[17]}}, hl});
            p <= $signed(outer) + $signed({{3{middle[19]}}, middle, 9'd0});
        end
    end
endmodule
