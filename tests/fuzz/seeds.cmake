# Seed corpora, taken from the tables of cases. Each seed is one file of corpus/<harness>.
function(velmora_seeds harness)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/corpus/${harness})
  file(MAKE_DIRECTORY ${dir})
  set(n 0)
  foreach(seed IN LISTS ARGN)
    math(EXPR n "${n} + 1")
    file(WRITE ${dir}/table-${n} "${seed}")
  endforeach()
endfunction()

# First byte: '0' for the comma, '1' for the full stop as separator.
velmora_seeds(numbertext
  "0007" "0-05" "0+5" "0 12" "0" "0-" "0--5" "01,5" "0 -7 " "012 " "0$1F" "0x1F"
  "02147483647" "02147483648" "0-2147483648" "0-2147483649" "000000000000000000000012"
  "01,5" "00,5" "0,5" "05," "01E5" "01e-5" "0-1,5E+3" "09,9999998E15" "00,0001" "00,00001" "01E15" "01E16"
  "00,333333333333333" "01,4142135623731" "01,7976931348623158E308" "01,8E308" "01E4932" "01E4933" "01E-4950"
  "0 1,5 " "01,5,5" "0E5" "01E" "01E+" "11.5" "11,5" "1.5" "19.9999998E15" "146340.950001052")

# First byte: the field; then the keys ('H' Home, 'E' End, 'D' Delete, 'A' select all, 'B' Backspace).
velmora_seeds(fieldfilter
  "a0" "a10" "a-" "b5-H-H-" "b-H5" "c-3H2H1" "b-H3H2H1A-" "b123H}-" "b12345" "a50HD" "cAB" "b1234A9"
  "a9999" "c----" "b0-")

# Three lines: the texts of a, b and c, as in the preview's table.
velmora_seeds(preview
  "\n\n" "2\n3\n4" "1\n\n" "1\n3\n4" "1\n1\n4" "2\n1\n4" "\n1\n" "2\n-\n4" "2\n-1\n4" "1\n-\n4" "2\n-5\n4"
  "1\n-5\n4" "2\n-05\n4" "2\n-0\n4" "\n-\n" "2\n3\n-4" "2\n3\n-" "1\n3\n-4" "2\n\n-4" "2\n-5\n-4" "1\n-5\n-4"
  "2\n-1\n-4" "1\n-1\n-4" "2\n-\n-4" "1\n-\n-4" "2\n3\n0" "2\n3\n00" "1\n3\n0" "2\n1\n0" "1\n1\n0" "1\n\n0"
  "1\n-5\n0" "2\n-5\n0" "2\n3\n-0" "1\n3\n-000" "1\n1\n-00" "\n\n0" "2\n--5\n4" "2\n5-\n-4-" "abc\n1\n1")

# Three lines a, b, c, then commands: 'C' Calcular, 'N' and 'F' the step buttons, 'L' Limpar,
# 'M' the display mode, 'V' a failed vertex window, 'Y' copy; a line "a..." types into a field.
velmora_seeds(resolution
  "1\n-5\n6\nCNFY" "2\n3\n-2\nCNF" "3\n-1\n-2\nCNF" "1\n-4\n4\nCNF" "1\n2\n-1\nCNY" "1\n1\n1\nCNY"
  "1\n0\n-9\nCNF" "5\n0\n0\nCNF" "9999\n-999\n9999\nCN" " 12\n007\n-05\nCNF" "1\n-5\n6\nMCY" "1\n2\n-1\nMC"
  "1\n-\n6\nC" "0\n1\n1\nC" "-3\n1\n1\nC" "1\n46341\n0\nC" "10000\n1\n1\nC" "1\n-2147483648\n1\nC"
  "1\n-5\n6\nCNMF" "1\n-5\n6\nCNFL\na2\nb3\nc-2\nCNF" "1\n-5\n6\nCVCN" "1\n-5\n6\nCMCMCNF" "1\n-998\n-999\nCNF"
  "1\n9998\n9999\nCNF" "9999\n9999\n-999\nCNF")

# First byte: '1' for the full stop, '0' for the comma; then keys ('C' CE, 'V' root, 'S' shown again).
velmora_seeds(calculator
  "17+5=" "11.5x4=" "1.5.2" "12+3==" "12+3+4=" "15+x4=" "11/3=" "19/0=" "12VV" "15-8=V" "1=" "15+=" "15=3"
  "15+C=" "15+S" "199999999x99999999=" "1007V" "12147483647V" "12147483648V" "10V" "1.0001=" "1100000x100000="
  "01.5x4=" "0.5+1=" "01/3=" "02V" "1999999999999999999999x999999999999999999=")

# Three lines: the texts of a, b and c.
velmora_seeds(vertex
  "1\n-4\n3" "2\n4\n-6" "1\n0\n-9" "5\n-10\n7" "1\n9998\n9999" "1\n3\n2" "2\n2\n1" "0\n1\n1" "1\n-\n2" "\n1\n2"
  "1\nx\n2" "1\n46341\n0" "2147483647\n-2147483648\n1" "1\n-2147483648\n0" "9999\n-999\n9999" "-999\n2\n1")
