uart_tx.v
uart_tx_tb.v
