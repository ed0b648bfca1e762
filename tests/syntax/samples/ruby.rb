#!/usr/bin/env ruby
# frozen_string_literal: true
require 'json'
require_relative 'lib/store'

=begin
A tiny library catalogue: books with authors,
searched by title or year.
=end

module Catalogue
  VERSION = "1.4.0"
  LIMIT = 0x40
  RATIO = 1.5e-2

  class Book
    attr_reader :title, :author, :year
    @@count = 0

    def initialize(title, author, year = nil)
      @title, @author, @year = title, author, year
      @@count += 1
    end

    def to_s
      "#{title} by #{author}#{year ? " (#{year})" : ''}"
    end

    def classic?
      !year.nil? && year < 1_900
    end

    def self.count = @@count
  end

  class Shelf
    include Enumerable

    def initialize(books = [])
      @books = books
    end

    def each(&block) = @books.each(&block)

    def search(pattern)
      select { |b| b.title =~ /#{pattern}/i || b.author.match?(%r{^#{pattern}}) }
    end

    def report
      <<~TEXT
        Shelf with #{count} books,
        #{select(&:classic?).size} of them classics.
      TEXT
    end
  end
end

shelf = Catalogue::Shelf.new([
  Catalogue::Book.new('Emma', "Jane Austen", 1815),
  Catalogue::Book.new('Dune', 'Frank Herbert', 1965),
])
tags = %w[novel classic sci-fi]
puts shelf.search('dun').map(&:to_s)
puts shelf.report
half = shelf.count / 2
printf("%d tags, half: %d\n", tags.size, half)
data = { name: 'catalogue', books: shelf.map(&:title), :version => Catalogue::VERSION }
File.write('catalogue.json', JSON.pretty_generate(data)) unless ENV['DRY_RUN']
raise ArgumentError, "empty shelf" if shelf.none?
