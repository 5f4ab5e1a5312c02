/* list.c -- a singly linked list of integers kept in ascending order. */
#include <stdio.h>
#include <stdlib.h>

/* how many nodes newnode has made since the last freelist */
int nodes;
struct node {
    int value;              /* the number stored here */
    struct node *next;      /* the following node, or NULL */
};

struct node *head;          /* first node of the list */

/* Makes a new node holding v; stops the program when memory is short. */
struct node *newnode(int v)
{
    struct node *p;

    p = (struct node *) malloc(sizeof(struct node));
    if (p == NULL) {
        printf("out of memory\n");
        exit(1);
    }
    p->value = v;
    p->next = NULL;
    nodes++;
    return p;
}

/* Puts v into the list in front of the first larger value. */
void insert(int v)
{
    struct node *p, *prev, *n;

    n = newnode(v);
    prev = NULL;
    p = head;
    while (p != NULL && p->value < v) {
        prev = p;
        p = p->next;
    }
    n->next = p;
    /* with no smaller value the new node becomes the first one */
    if (prev == NULL)
        head = n;
    else
        prev->next = n;
}

int length()
{
    struct node *p;
    int count;

    count = 0;
    for (p = head; p != NULL; p = p->next) {
        count++;
    }
    return count;
}

void printlist()
{
    struct node *p;

    for (p = head; p != NULL; p = p->next)
        printf("%d ", p->value);
    printf("\n");
}

// Gives every node back to the heap.
void freelist()
{
    struct node *p, *q;

    p = head;
    while (p) {
        q = p->next;    /* read it before the node is gone */
        free(p);
        p = q;
    }
    head = NULL;
    nodes = 0;
}

int main()
{
    insert(42);
    insert(7);
    insert(19);
    printlist();
    printf("%d nodes, %d made\n", length(), nodes);
    freelist();
    return 0;
}
