# Turns the Markdown manual into a page of its own: cmark-gfm gives the body and
# this script adds the head, so the browser shows a title and reads UTF-8.
# Called with -DCMARK=... -DINPUT=... -DOUTPUT=...
execute_process(COMMAND ${CMARK} --extension table --to html ${INPUT}
  OUTPUT_VARIABLE body RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmark-gfm could not convert ${INPUT}")
endif()
set(style "body{max-width:50em;margin:2em auto;padding:0 1em;font-family:sans-serif;line-height:1.45}\
pre,code{font-family:'Courier New','Liberation Mono',monospace}\
pre{background:#f4f4f4;padding:.6em;overflow-x:auto}\
table{border-collapse:collapse}th,td{border:1px solid #bbb;padding:.2em .5em;text-align:left}")
file(WRITE ${OUTPUT} "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<title>Rankora user manual</title>
<style>${style}</style>
</head>
<body>
${body}</body>
</html>
")
