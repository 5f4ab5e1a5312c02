/* matrix.c -- multiplies two small matrices and prints the product. */
#include <stdio.h>

#define N 3     /* rows and columns of every matrix */

int a[N][N] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
int b[N][N] = {{9, 8, 7}, {6, 5, 4}, {3, 2, 1}};
int c[N][N];

/*
 * Computes c = a * b: each element is the sum of the products of
 * a row of a with a column of b.
 */
void multiply()
{
    int i, j, k;
    long sum;

    for (i = 0; i < N; i++) {
        for (j = 0; j < N; j++) {
            sum = 0;
            for (k = 0; k < N; k++)
                sum = sum + a[i][k] * b[k][j];
            c[i][j] = sum;
        }
    }
}

/* Adds up the elements on the main diagonal. */
int trace(int m[N][N])
{
    int i, t;

    t = 0;
    for (i = 0; i < N; ++i) {
        t = t + m[i][i];
    }
    return t;
}

// Mirrors m at its main diagonal, in place.
void transpose(int m[N][N])
{
    int i, j, tmp;

    for (i = 0; i < N; i++) {
        for (j = i + 1; j < N; j++) {
            tmp = m[i][j];
            m[i][j] = m[j][i];
            m[j][i] = tmp;
        }
    }
}

void show(int m[N][N])
{
    int i, j;

    for (i = 0; i < N; i++) {
        for (j = 0; j < N; j++)
            printf("%5d", m[i][j]);
        printf("\n");
    }
}

int main()
{
    multiply();
    show(c);
    printf("trace %d\n", trace(c));
    transpose(c);
    show(c);
    return 0;
}
