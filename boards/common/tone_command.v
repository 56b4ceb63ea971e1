// The boards' command line, on the bytes of a UART. A line of 1 to 8 hex digits (either case),
// ended by CR or LF, sets phase_inc, and the answer is the phase_inc taken: 8 hex digits, CR, LF.
// Of more than 8 digits the last 8 count. A line with any other character is refused with "?",
// CR, LF, and phase_inc stays. An empty line (the LF of a CR LF) is ignored. An edge with set high
// takes set_word as if it had been typed. phase_inc is INITIAL after a reset.
module tone_command #(
    parameter [31:0] INITIAL = 32'd157482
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
    output reg [31:0] phase_inc
);
    // The answer's characters, in the order sent: 8 digits, CR, LF; then none. A refusal is one
    // character, "?", sent in the last digit's place.
    localparam [3:0] FIRST_DIGIT = 4'd0, LAST_DIGIT = 4'd7, CR = 4'd8, LF = 4'd9, IDLE = 4'd10;

    reg [31:0] line;  // the digits of the line so far
    reg empty, bad;  // no digit yet; a character that is not a digit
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

    always @(posedge clk) begin
        send <= 1'b0;
        if (rst) begin
            phase_inc <= INITIAL;
            line <= 32'd0;
            {empty, bad} <= 2'b10;
            next <= IDLE;
        end else begin
            if (set) begin
                phase_inc <= set_word;
                answer <= set_word;
                refused <= 1'b0;
                next <= FIRST_DIGIT;
            end else if (rx_strobe && eol) begin
                if (!empty || bad) begin
                    if (!bad) phase_inc <= line;
                    answer <= line;
                    refused <= bad;
                    next <= bad ? LAST_DIGIT : FIRST_DIGIT;
                end
            end else if (next != IDLE && !tx_busy && !send) begin
                send <= 1'b1;
                send_data <= next == CR ? 8'h0d : next == LF ? 8'h0a : refused ? "?" : hex;
                answer <= {answer[27:0], 4'd0};
                next <= next + 1'b1;
            end
            if (rx_strobe && eol) begin
                line <= 32'd0;
                {empty, bad} <= 2'b10;
            end else if (rx_strobe) begin
                if (decimal || letter) begin
                    line <= {line[27:0], nibble};
                    empty <= 1'b0;
                end else begin
                    bad <= 1'b1;
                end
            end
        end
    end
endmodule
