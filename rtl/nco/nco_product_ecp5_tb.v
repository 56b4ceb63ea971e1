`timescale 1ns / 1ps
// ECP5's nco_product (ecp5/nco_product.v) on a MULT18X18D with its registers, under the tests'
// model of that configuration, against a * b.
module nco_product_ecp5_tb;
`include "nco/nco_product_bench.vh"
endmodule
