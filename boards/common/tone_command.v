// The boards' command line, on the bytes of a UART. A line of 1 to 8 hex digits (either case),
// ended by CR or LF, sets phase_inc, and the answer is the phase_inc taken: 8 hex digits, CR, LF.
// Of more than 8 digits the last 8 count. A line of v (either case) and a volume of 0 to 16 in
// decimal, 1 or 2 digits, sets the volume, in sixteenths of the loudest, and the answer is "v",
// the volume, CR, LF. A line with any other character is refused with "?", CR, LF, and nothing
// changes. An empty line (the LF of a CR LF) is ignored. An edge with set high takes set_word as
// if it had been typed. phase_inc is INITIAL after a reset, and the volume VOLUME.
module tone_command #(
    parameter [31:0] INITIAL = 32'd157482,
    parameter [4:0] VOLUME = 5'd6
) (
    input wire clk,
    input wire rst,
    input wire rx_strobe,
    input wire [7:0] rx_data,
    input wire set,
    input wire [31:0] set_word,
    input wire tx_busy,
    output reg send,
    output reg [7:0] send_data,
    output reg [31:0] phase_inc,
    output reg [4:0] volume
);
    // The answer's characters, in the order sent: 8 digits, CR, LF; then none. A refusal is one
    // character, "?", sent in the last digit's place. A volume's answer is "v", its tens (none
    // below 10), its ones, then CR, LF.
    localparam [3:0] FIRST_DIGIT = 4'd0, LAST_DIGIT = 4'd7, CR = 4'd8, LF = 4'd9, IDLE = 4'd10,
        V = 4'd11, TENS = 4'd12, ONES = 4'd13;

    reg [31:0] line;  // the digits of the line so far
    reg empty, bad;  // no digit yet; a character that is not a digit
    reg volume_line;  // the line began with v
    reg [1:0] count;  // a volume line's digits, up to 3
    reg [31:0] answer;  // the digits still to send, first in the top nibble
    reg refused;
    reg [3:0] next;  // the answer's next character

    wire [7:0] lower = rx_data | 8'h20;
    wire decimal = rx_data >= "0" && rx_data <= "9";
    wire letter = lower >= "a" && lower <= "f";
    wire eol = rx_data == 8'h0d || rx_data == 8'h0a;
    wire [3:0] nibble = decimal ? rx_data[3:0] : rx_data[3:0] + 4'd9;
    wire [3:0] top = answer[31:28];
    wire [7:0] hex = top < 4'd10 ? {4'h3, top} : 8'h37 + {4'h0, top};
    // A volume line's number, 10 t + o from its two decimal digits t and o.
    wire [6:0] asked = {line[7:4], 3'd0} + {2'd0, line[7:4], 1'd0} + {3'd0, line[3:0]};
    wire volume_ok = !empty && !bad && count <= 2'd2 && asked <= 7'd16;
    wire [3:0] ones = volume >= 5'd10 ? volume[3:0] - 4'd10 : volume[3:0];

    always @(posedge clk) begin
        send <= 1'b0;
        if (rst) begin
            phase_inc <= INITIAL;
            volume <= VOLUME;
            line <= 32'd0;
            {empty, bad, volume_line} <= 3'b100;
            count <= 2'd0;
            next <= IDLE;
        end else begin
            if (set) begin
                phase_inc <= set_word;
                answer <= set_word;
                refused <= 1'b0;
                next <= FIRST_DIGIT;
            end else if (rx_strobe && eol) begin
                if (volume_line) begin
                    if (volume_ok) volume <= asked[4:0];
                    refused <= !volume_ok;
                    next <= volume_ok ? V : LAST_DIGIT;
                end else if (!empty || bad) begin
                    if (!bad) phase_inc <= line;
                    answer <= line;
                    refused <= bad;
                    next <= bad ? LAST_DIGIT : FIRST_DIGIT;
                end
            end else if (next != IDLE && !tx_busy && !send) begin
                // A volume below 10 has no tens: that place is skipped.
                send <= next != TENS || volume >= 5'd10;
                case (next)
                    CR: send_data <= 8'h0d;
                    LF: send_data <= 8'h0a;
                    V: send_data <= "v";
                    TENS: send_data <= "1";
                    ONES: send_data <= {4'h3, ones};
                    default: send_data <= refused ? "?" : hex;
                endcase
                answer <= {answer[27:0], 4'd0};
                next <= next == ONES ? CR : next + 1'b1;
            end
            if (rx_strobe && eol) begin
                line <= 32'd0;
                {empty, bad, volume_line} <= 3'b100;
                count <= 2'd0;
            end else if (rx_strobe) begin
                if (empty && !volume_line && lower == "v") begin
                    volume_line <= 1'b1;
                end else if (decimal || letter && !volume_line) begin
                    line <= {line[27:0], nibble};
                    empty <= 1'b0;
                    if (count != 2'd3) count <= count + 1'b1;
                end else begin
                    bad <= 1'b1;
                end
            end
        end
    end
endmodule
