/* Static nodes linked by address, p to head to tail, with values given flat for the array. */
struct node {
    struct node *next;
    int value;
};
struct pair {
    int key;
    struct node *first;
};
struct node tail = {0, 1};
struct node head = {&tail, 2};
struct pair p = {7, &head};
struct node list[2] = {0, 3, &tail, 4};
