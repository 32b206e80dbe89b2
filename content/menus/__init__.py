"""The menus outside a stage: title, language, chapter selection, settings and notices."""
