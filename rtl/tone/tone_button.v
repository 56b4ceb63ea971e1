// The boards' button: each press steps through four notes, from A4 (440 Hz) to C#5 (554.37),
// E5 (659.26), A5 (880) and back to A4, with set high for one edge and note the new one, as
// tone_command.v takes it: {octave, note}, note 10 for A, 2 for C#, 5 for E. The button is read
// every 2^TICK_W edges (2.7 ms at 12 MHz; 16 for 2.6 ms at 25 MHz), longer than it bounces, so
// that a press counts once.
module tone_button #(
    parameter TICK_W = 15
) (
    input wire clk,
    input wire rst,
    input wire btn_n,
    output reg set,
    output reg [7:0] note
);
    reg [1:0] sync;  // the button, pressed high, in clk's domain
    reg [TICK_W-1:0] tick;
    reg down;  // pressed at the last read
    reg [1:0] step;

    always @(*) begin
        case (step)
            2'd0: note = {4'd4, 4'd10};  // A4
            2'd1: note = {4'd5, 4'd2};  // C#5
            2'd2: note = {4'd5, 4'd5};  // E5
            default: note = {4'd5, 4'd10};  // A5
        endcase
    end

    always @(posedge clk) begin
        sync <= {sync[0], !btn_n};
        set <= 1'b0;
        if (rst) begin
            tick <= {TICK_W{1'b0}};
            down <= 1'b0;
            step <= 2'd0;
        end else begin
            tick <= tick + 1'b1;
            if (tick == {TICK_W{1'b0}}) begin
                down <= sync[1];
                if (sync[1] && !down) begin
                    step <= step + 1'b1;
                    set <= 1'b1;
                end
            end
        end
    end
endmodule
