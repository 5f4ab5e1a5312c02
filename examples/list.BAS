TYPE node
  value AS INTEGER  ' the number stored here
  next_ AS node PTR  ' the following node, or NULL
END TYPE

' list.c -- a singly linked list of integers kept in ascending order.
' #include <stdio.h>
' #include <stdlib.h>
' how many nodes newnode has made since the last freelist
DIM nodes AS INTEGER
DIM head AS node PTR  ' first node of the list
' Makes a new node holding v; stops the program when memory is short.
FUNCTION newnode (v AS INTEGER ) AS node PTR
  DIM p AS node PTR
  p = malloc (SIZEOF( node ) )
  IF p = NULL THEN
      PRINT "out of memory"
      END 1
  END IF
  @p.value = v
  @p.next_ = NULL
  INCR nodes
  FUNCTION =  p
  EXIT FUNCTION
END FUNCTION

' Puts v into the list in front of the first larger value.
SUB insert (v AS INTEGER )
  DIM p AS node PTR, prev AS node PTR, n AS node PTR
  n = newnode (v )
  prev = NULL
  p = head
  WHILE p <> NULL AND @p.value < v
        prev = p
        p = @p.next_
  WEND
  @n.next_ = p
  ' with no smaller value the new node becomes the first one
  IF prev = NULL THEN
      head = n
  ELSE
      @prev.next_ = n
  END IF
END SUB

FUNCTION length () AS INTEGER
  DIM p AS node PTR
  DIM count AS INTEGER
  count = 0
  p = head
  WHILE p <> NULL
        INCR count
        p = @p.next_
  WEND
  FUNCTION =  count
  EXIT FUNCTION
END FUNCTION

SUB printlist ()
  DIM p AS node PTR
  p = head
  WHILE p <> NULL
        PRINT @p.value ; " " ;
        p = @p.next_
  WEND
  PRINT
END SUB

' Gives every node back to the heap.
SUB freelist ()
  DIM p AS node PTR, q AS node PTR
  p = head
  WHILE p
        q = @p.next_  ' read it before the node is gone
        free (p )
        p = q
  WEND
  head = NULL
  nodes = 0
END SUB

FUNCTION main () AS INTEGER
  insert (42 )
  insert (7 )
  insert (19 )
  printlist ()
  PRINT length () ; " nodes, " ; nodes ; " made"
  freelist ()
  FUNCTION =  0
  EXIT FUNCTION
END FUNCTION

