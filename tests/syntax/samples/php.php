<?php
declare(strict_types=1);

/**
 * Guest book: lists the entries and takes a new one.
 */
namespace Guestbook;

const MAX_ENTRIES = 0x64;   // a hundred
const RATE = 1.5e-3;        # per visit

final class Entry
{
    public function __construct(
        public readonly string $name,
        public readonly string $text,
        private int $stars = 0b101,
    ) {}

    public function stars(): string
    {
        return str_repeat('*', $this->stars) . ' (it\'s ' . $this->stars . ")";
    }
}

function load(string $file): array
{
    if (!is_file($file)) {
        return [];
    }
    $rows = json_decode(file_get_contents($file), true) ?? [];
    return array_map(fn($r) => new Entry($r['name'], $r['text']), $rows);
}

$entries = load(__DIR__ . '/entries.json');
$title = "Guest book of $site, with {$count} entries\n";
$footer = <<<HTML
    <p class="footer">Thanks, $visitor!</p>
    HTML;
$raw = <<<'TXT'
No $variables here.
TXT;
?>
<!DOCTYPE html>
<html>
<head>
  <title><?= htmlspecialchars($title) ?></title>
  <style>
    li.entry { color: #336; }
  </style>
</head>
<body>
  <!-- entries follow -->
  <ul>
  <?php foreach ($entries as $i => $e): ?>
    <li class="entry" data-index="<?= $i ?>"><?= $e->name ?>: <?= $e->stars() ?></li>
  <?php endforeach; ?>
  </ul>
  <script>
    const total = <?= count($entries) ?>;
    console.log("entries: " + total);
  </script>
  <?php /* the form
           posts back here */ ?>
  <form method="post"><input name="text"></form>
  <?php echo $footer; ?>
</body>
</html>
