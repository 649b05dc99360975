# png2mag to a picture that the user has made read-only is refused, with
# the reason, and leaves the picture as it was; a file that happens to have
# the name an older ptntool used for its temporary file is not consumed.
#! program: ptntool
#! as: nobody
#! args: png2mag background.png zired.mag
#! status: 1
#! before: "$PTNTOOL" mag2png "$SRC/examples/zired.mag" background.png
#! before: printf old > zired.mag && printf kept > zired.mag.ptntool-new && chown nobody zired.mag* && chmod 0444 zired.mag
#! check: [ "$(cat zired.mag)" = old ] && [ "$(stat -c %a zired.mag)" = 444 ] && [ "$(cat zired.mag.ptntool-new)" = kept ]
#! check: grep -q '^ptntool: cannot write zired.mag: you may not write that file' stderr.txt
#! check: [ "$(ls)" = "$(printf 'background.png\nstderr.txt\nstdout.txt\nzired.mag\nzired.mag.ptntool-new')" ]
