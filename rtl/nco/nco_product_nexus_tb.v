`timescale 1ns / 1ps
// Nexus's nco_product (nexus/nco_product.v) on four MULT9X9 blocks, under Yosys's model of the
// block, against a * b.
module nco_product_nexus_tb;
`include "nco/nco_product_bench.vh"
endmodule
