
' A printf whose closing parenthesis is missing is not translated, in each of its forms
' (its line would otherwise run into the next one).
SUB plain (n AS INTEGER )
  ' C2BAS: not translated: printf("n = %d\n", n;
END SUB

SUB layout (n AS INTEGER )
  ' C2BAS: not translated: printf("%5d\n", n;
END SUB

SUB format (f AS BYTE PTR, n AS INTEGER )
  ' C2BAS: not translated: printf(f, n;
END SUB

