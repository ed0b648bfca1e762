// Small helpers for a to-do list page.
'use strict';

const STORAGE_KEY = "todos";
let nextId = 0x10;

/* Load the saved items,
   or start empty. */
function load() {
  const raw = localStorage.getItem(STORAGE_KEY);
  return raw ? JSON.parse(raw) : [];
}

export async function save(items) {
  const text = JSON.stringify(items);
  localStorage.setItem(STORAGE_KEY, text);
  return text.length / 1024;
}

class TodoList {
  constructor(element) {
    this.element = element;
    this.items = load();
    element.onclick = (event) => this.toggle(event.target.dataset.id);
  }

  render() {
    const done = this.items.filter((item) => item.done).length;
    const html = `<p>${done} of ${this.items.length} done</p>
<ul>${this.items.map((i) => `<li>${i.title}</li>`).join("")}</ul>`;
    this.element.innerHTML = html;
  }

  find(query) {
    const pattern = /^\s*(todo|task)[:\-]\s*/i;
    const words = query.replace(pattern, '').split(/\s+/);
    return this.items.filter((item) => words.every((w) => item.title.includes(w)));
  }
}

window.addEventListener("load", () => new TodoList(document.getElementById('list')));
console.log(typeof TodoList, 1.5e3, .25, 10n, undefined, null, NaN);
