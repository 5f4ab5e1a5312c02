/* A structure whose members are not known: its member designators have no exact form. */
struct tm today = { .tm_year = 80 };
int after;
