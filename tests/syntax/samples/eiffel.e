note
	description: "A bank account that never goes below zero"
	author: "Norvane sample"

class
	ACCOUNT

inherit
	ANY
		redefine
			out
		end

create
	make, make_with_balance

feature {NONE} -- Initialisation

	make
			-- Open an empty account.
		do
			balance := 0
			owner := "nobody"
		ensure
			empty: balance = 0
		end

	make_with_balance (a_sum: INTEGER)
		require
			not_negative: a_sum >= 0
		do
			balance := a_sum
		end

feature -- Access

	balance: INTEGER
	owner: STRING
	rate: REAL = 2.5e-2
	limit: INTEGER = 1_000_000
	separator: CHARACTER = '%N'

	out: STRING
			-- Printable form, with a quote: %"
		do
			Result := "Account of " + owner + ": %"" + balance.out + "%""
			if Current /= Void and then balance > 0 then
				Result.append (" (in credit)")
			end
		end

	banner: STRING = "[
		Statement
		  -- not a comment inside a verbatim string
		]"

feature -- Change

	deposit (a_sum: INTEGER)
		local
			i: INTEGER
		do
			from i := 1 until i > a_sum loop
				balance := balance + 1
				i := i + 1
			end
		ensure
			added: balance = old balance + a_sum
		end

	is_rich: BOOLEAN
		do
			Result := balance > limit or else Precursor = True
		end

invariant
	never_negative: balance >= 0

end -- class ACCOUNT
