/* Recovery in an initializer: the whole declaration is written as comment lines. What
   it completed before the failure stays: the TYPE block of its structure, the lines of
   its enumeration, and both are known to the code after it. */
int primes[] = { 2, 3, @, 7 };
int after = 1;

struct pair { int a, b; } two = { 1, $ };
struct pair more;

enum level { LOW, HIGH } current = `;
int above = HIGH;

void setup(void)
{
    int local[2] = { 1, @ };
    char name[] = "ok";
    after = LOW;
}
