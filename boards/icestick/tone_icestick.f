../../examples/common/dds_phase.v
../../examples/dds/dds.v
../common/power_on_reset.v
../common/uart_rx.v
../common/uart_tx.v
../common/tone_command.v
../common/sigma_delta.v
tone_icestick.v
