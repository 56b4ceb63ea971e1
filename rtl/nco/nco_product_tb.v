`timescale 1ns / 1ps
// nco_product in fabric (nco_product.v, the DSP = 0 and DSP = 2 Gowin builds' product) against a * b.
module nco_product_tb;
`include "nco/nco_product_bench.vh"
endmodule
