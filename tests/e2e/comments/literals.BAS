
DIM open_ AS BYTE PTR
open_ = "/* no comment"
DIM close_ AS BYTE PTR
close_ = "none */"
' a real one
DIM slashes AS BYTE PTR
slashes = "http://host/"
' after a URL
DIM quote AS BYTE
quote = 34
' after a quote character
DIM slash AS BYTE
slash = ASC("/")
DIM star AS BYTE
star = ASC("*")
' after slash and star
DIM escaped AS BYTE PTR
escaped = "say " + CHR$(34) + "/*" + CHR$(34) + " now"
' after an escaped quote
DIM apostrophe AS BYTE
apostrophe = ASC("'")
' after an escaped apostrophe
DIM hash AS BYTE PTR
hash = "# not a directive"
