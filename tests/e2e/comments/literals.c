char *open = "/* no comment";
char *close = "none */"; /* a real one */
char *slashes = "http://host/"; // after a URL
char quote = '"'; /* after a quote character */
char slash = '/'; char star = '*'; // after slash and star
char *escaped = "say \"/*\" now"; /* after an escaped quote */
char apostrophe = '\''; /* after an escaped apostrophe */
char *hash = "# not a directive";
