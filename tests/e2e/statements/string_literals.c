/* Strings and character constants over simple, octal and hexadecimal escapes, embedded zeros and
   adjacent literals that join. */
void f()
{
    s = "abc";
    s = "";
    s = "a\tb";
    s = "\n";
    s = "Hello\n";
    s = "\tx";
    s = "\t\n";
    s = "\a\b\f\r\v";
    s = "a\\b";
    s = "x\\";
    s = "\101";
    s = "\101\102";
    s = "\x41";
    /* An octal escape takes at most three digits, so this is \123 and then the character 4. */
    s = "\1234";
    s = "\777";
    s = "\x100";
    s = "\x41BC";
    s = "\N";
    s = "\?";
    s = "it's";
    s = "\0";
    s = "a\0b";
    s = "\x4G";
    s = "\033[0m";
    s = "\x7f";
    s = "\042";
    s = "\xe9";
    s = "say \"hi\"";
    c = 'a';
    c = '\n';
    c = '\'';
    c = '\\';
    s = "ab" "cd";
    s = "a\n" "b";
    s = "x" "y" "z";
    puts("one" "two");
}
