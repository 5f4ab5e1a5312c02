
' An index designator in a scalar initializer is no C.
x
