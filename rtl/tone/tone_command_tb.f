tone_command.v
tone_command_tb.v
