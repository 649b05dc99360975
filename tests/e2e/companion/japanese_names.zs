# ptntool takes Japanese file names as the editor does (UTF-8 on Linux,
# UTF-16 on Windows): a sheet exported from one pattern file and imported
# into another gives the same characters and palette.
#! program: ptntool
#! args: export 絵の具.ptn 見本.png
#! copy: editor/two_colours.ptn 絵の具.ptn
#! check: test -s 見本.png && "$PTNTOOL" import 見本.png 写し.ptn --count 27
#! check: "$PTNTOOL" info 写し.ptn > copy.txt && "$PTNTOOL" info 絵の具.ptn > original.txt
#! check: [ "$(tail -n +2 copy.txt)" = "$(tail -n +2 original.txt)" ] && head -1 copy.txt | grep -qx 写し.ptn
