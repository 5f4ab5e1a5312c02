
SUB f (AS ANY )
