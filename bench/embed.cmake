# Writes the bytes of the file IN as a C initializer list to OUT: cmake -DIN=.. -DOUT=.. -P embed.cmake
file(READ ${IN} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUT} "${bytes}\n")
