-- Demo data of the front-end: its version.
INSERT INTO Quillmark (MainVersion, Version) VALUES (5, 12);
