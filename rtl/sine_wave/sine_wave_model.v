// The full wave as the README defines it, for the testbench: word n of the table is
// int(32767 * sin(n * 6.2831852 / 4096) + 0.5), and the sample of phase p is w[i], w[1024 - i],
// -w[i] or -w[1024 - i] in quarters 0 to 3 (i = p[9:0]; w[1024] is the peak, 32767).
module sine_wave_model;
    function automatic integer word(input integer n);
        word = $rtoi($sin(n * 6.2831852 / 4096.0) * 32767.0 + 0.5);
    endfunction

    function automatic integer sample(input integer p);
        integer i;
        begin
            i = p % 1024;
            case (p / 1024 % 4)
                0: sample = word(i);
                1: sample = word(1024 - i);
                2: sample = -word(i);
                default: sample = -word(1024 - i);
            endcase
        end
    endfunction
endmodule
