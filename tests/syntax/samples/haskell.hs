{-# LANGUAGE ScopedTypeVariables #-}
{- | A small word-frequency counter.
   {- Block comments nest in Haskell. -}
-}
module Main (main, countWords) where

import qualified Data.Map.Strict as Map
import Data.Char (isAlpha, toLower)
import Data.List (sortBy)
import Data.Ord (comparing, Down (..))

-- | Words with their counts, most frequent first.
type Counts = Map.Map String Int

data Entry = Entry
  { word  :: !String
  , count :: {-# UNPACK #-} !Int
  } deriving (Show, Eq)

newtype Limit = Limit Int

countWords :: String -> Counts
countWords = foldr bump Map.empty . words . map normalise
  where
    bump w m = Map.insertWith (+) w 1 m
    normalise c
      | isAlpha c = toLower c
      | otherwise = ' '

top :: Limit -> Counts -> [Entry]
top (Limit n) m =
  let sorted = sortBy (comparing (Down . snd)) (Map.toList m)
  in [Entry w c | (w, c) <- take n sorted]

-- operators that look like comments but are not:
(-->) :: Bool -> Bool -> Bool
a --> b = not a || b

report :: Entry -> String
report e = word e ++ ":\t" ++ show (count e) ++ "\n"

banner :: String
banner = "word counter \"wc\" \
         \version 1.0"

constants :: (Int, Int, Int, Double, Double)
constants = (0x1F, 0o17, 1_000_000, 2.5e-3, 6.02e23)

quoteChars :: [Char]
quoteChars = ['\'', '"', '\n', 'x', '\x41']

main :: IO ()
main = do
  text <- getContents
  let counts = countWords text
      x' = Map.size counts
  mapM_ (putStr . report) (top (Limit 10) counts)
  if x' > 0 then putStrLn banner else return ()
  case Map.lookup "the" counts of
    Just k  -> print k   --- three dashes still comment
    Nothing -> pure ()
