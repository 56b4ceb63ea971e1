// ECP5's I/O cell as an input pad (TRELLIS_IO with DIR "INPUT"), as tests/boards/routed.py leaves
// it in a routed netlist: the pad B on to the fabric.
module TRELLIS_IO_IN (
    input B,
    output O
);
    assign O = B;
endmodule
