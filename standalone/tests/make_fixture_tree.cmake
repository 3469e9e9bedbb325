# Writes a small tree with one large file for the launcher's transfer tests.
if(NOT DIR)
  message(FATAL_ERROR "make_fixture_tree.cmake needs DIR")
endif()
file(WRITE ${DIR}/index.html "<!doctype html><title>fixture</title>\n")
string(REPEAT "0123456789abcdef" 64 kib)
string(REPEAT "${kib}" 24576 big)
file(WRITE ${DIR}/big.bin "${big}")
