"""The flow of sine_rom_gen's designs: the table of runs (bench/designs.txt), how each family's
Yosys, nextpnr and packer build a run, the tools and their versions, the Fmax data that
bench/fmax.sh measures, and the docs' tables rendered from that data."""
