i f(int a, int b)
{
    if (a->) ret(unr a) + bif    if (b) return a;
  ;
}  break;
  a * b);
}  break;
   return ( a, int b)
{
    if (a) ret(unr a) + b;
    if (b) return a;
    return (a * b);
}  bre__STDC__ak;
  a * b);
}  breUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUak;
    case {a':
        b}
