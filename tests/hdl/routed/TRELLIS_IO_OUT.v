// ECP5's I/O cell as an output pad (TRELLIS_IO with DIR "OUTPUT"), as tests/boards/routed.py
// leaves it in a routed netlist: the fabric's I on to the pad B.
module TRELLIS_IO_OUT (
    input I,
    output B
);
    assign B = I;
endmodule
