(* A binary search tree of integers, with a small test.
   (* Comments nest: this one is inside the first. *) *)

signature ORDERED_SET =
sig
  type 'a set
  val empty  : 'a set
  val insert : int * int set -> int set
  val member : int * int set -> bool
end

structure Tree :> ORDERED_SET =
struct
  datatype 'a tree = Leaf | Node of 'a tree * 'a * 'a tree
  type 'a set = 'a tree

  val empty = Leaf

  fun insert (x, Leaf) = Node (Leaf, x, Leaf)
    | insert (x, t as Node (l, y, r)) =
        if x < y then Node (insert (x, l), y, r)
        else if x > y then Node (l, y, insert (x, r))
        else t

  fun member (_, Leaf) = false
    | member (x, Node (l, y, r)) =
        x = y orelse (x < y andalso member (x, l)) orelse member (x, r)
end

exception Empty of string

infix 5 ++
fun xs ++ ys = xs @ ys

val numbers = [3, ~7, 42, 0x1F, 0w255, 0wx0A]
val ratios = (1.5, 2.0E~3, ~0.25)
val newline = #"\n"
val quote = #"\""
val greeting = "Hello,\tworld!\n\
               \second half of the same string"

fun sum [] = 0
  | sum (x :: rest) = x + sum rest

fun describe n =
  case Int.compare (n, 0) of
      LESS => "negative"
    | EQUAL => "zero"
    | GREATER => "positive"

local
  val t = foldl (fn (x, acc) => Tree.insert (x, acc)) Tree.empty [5, 2, 8]
in
  val found = Tree.member (2, t)
end

val _ = print (describe (sum numbers) ^ "\n")
  handle Overflow => print "too big\n"
val r = ref 0
val () = (r := !r + 1; while !r < 10 do r := !r * 2)
