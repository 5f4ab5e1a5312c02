/* menu.c -- a small keyboard menu that keeps a bank balance. */
#include <stdio.h>
#include <conio.h>

#define ESC 27  /* the Escape key */

long balance;

void deposit(long amount)
{
    balance = balance + amount;
}

/* Refuses to withdraw more than there is. */
int withdraw(long amount)
{
    if (amount > balance)
        return 0;
    balance = balance - amount;
    return 1;
}

void showmenu()
{
    printf("1  deposit 100\n");
    printf("2  withdraw 50\n");
    printf("3  show balance\n");
    printf("q  quit\n");
}

int main()
{
    int key, done;

    balance = 0;
    done = 0;
    do {
        showmenu();
        key = getch();      // no echo, no Enter needed
        switch (key) {
        case '1':
            deposit(100L);
            break;
        case '2':
            if (!withdraw(50L))
                printf("not enough money\n");
            break;
        case '3':
            printf("balance: %ld\n", balance);
            break;
        case 'q':
        case ESC:           /* Esc quits as well */
            done = 1;
            break;
        default:
            printf("unknown key %c\n", key);
        }
    } while (!done);
    return 0;
}
