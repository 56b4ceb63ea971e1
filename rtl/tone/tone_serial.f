uart_rx.v
uart_tx.v
tone_command.v
tone_serial.v
