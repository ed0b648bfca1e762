(* A control character in code is an error: the next line ends in one. *)
val total = 1 + 2;
