uart_rx.v
uart_rx_tb.v
