(* A small queue module.
   (* Comments nest in Modula-3. *)
   Still inside the outer comment. *)
<*PRAGMA LL*>
MODULE Queue EXPORTS Main;

IMPORT IO, Fmt, Text;

CONST
  Capacity = 16_FF;
  Ratio    = 1.5E-3;
  Twice    = 2.0D0;
  Bell     = '\007';
  Quote    = '\'';

TYPE
  Index = [0 .. Capacity - 1];
  T = OBJECT
    items: ARRAY Index OF INTEGER;
    head, tail: CARDINAL := 0;
  METHODS
    put (x: INTEGER) RAISES {Full} := Put;
    get (): INTEGER := Get;
  END;

EXCEPTION Full;

VAR q := NEW (T);
    done: BOOLEAN := FALSE;

PROCEDURE Put (self: T; x: INTEGER) RAISES {Full} =
  BEGIN
    IF (self.tail + 1) MOD NUMBER (self.items) = self.head THEN
      RAISE Full;
    END;
    self.items[self.tail] := x;
    INC (self.tail);
  END Put;

PROCEDURE Get (self: T): INTEGER =
  VAR x := self.items[self.head];
  BEGIN
    self.head := (self.head + 1) MOD NUMBER (self.items);
    RETURN x;
  END Get;

<*UNUSED*> PROCEDURE Show (t: TEXT) =
  BEGIN
    IO.Put ("Queue says: \"" & t & "\"\n");
  END Show;

BEGIN
  FOR i := 1 TO 10 DO
    TRY q.put (i * i) EXCEPT Full => done := TRUE END;
  END;
  WHILE NOT done AND q.head # q.tail DO
    IO.Put (Fmt.Int (q.get ()) & " ");  (* one per line? no *)
  END;
  IO.Put ("done" & Text.FromChar ('\n'));
END Queue.
