(* A text literal must close on its own line: the rest of the line is an error,
   and so is a character the language does not use. *)
MODULE Broken;
CONST Greeting = "hello, world
VAR price := 5 $ 3;
BEGIN
END Broken.
