tone_button.v
tone_button_tb.v
