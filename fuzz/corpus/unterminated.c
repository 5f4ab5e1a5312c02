char *s = "never closed
