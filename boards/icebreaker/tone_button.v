// The iCEBreaker's button: each press steps phase_inc through four tones at 12 MHz, from 440 Hz
// (A4) to 554.37 (C#5), 659.26 (E5), 880 (A5) and back to 440, with set high for one edge and word
// the new tone's phase_inc. The button is read every 2^15 edges (2.7 ms at 12 MHz), longer than
// it bounces, so that a press counts once.
module tone_button (
    input wire clk,
    input wire rst,
    input wire btn_n,
    output reg set,
    output reg [31:0] word
);
    reg [1:0] sync;  // the button, pressed high, in clk's domain
    reg [14:0] tick;
    reg down;  // pressed at the last read
    reg [1:0] step;

    always @(*) begin
        case (step)
            2'd0: word = 32'd157482;  // 440 Hz * 2^32 / 12 MHz, rounded
            2'd1: word = 32'd198415;  // 554.37 Hz (554.365)
            2'd2: word = 32'd235958;  // 659.26 Hz
            default: word = 32'd314964;  // 880 Hz
        endcase
    end

    always @(posedge clk) begin
        sync <= {sync[0], !btn_n};
        set <= 1'b0;
        if (rst) begin
            tick <= 15'd0;
            down <= 1'b0;
            step <= 2'd0;
        end else begin
            tick <= tick + 1'b1;
            if (tick == 15'd0) begin
                down <= sync[1];
                if (sync[1] && !down) begin
                    step <= step + 1'b1;
                    set <= 1'b1;
                end
            end
        end
    end
endmodule
