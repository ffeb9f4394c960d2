-- Delivered rows of the shot database: the status row a reset leaves, so that
-- a new shot database looks like a reset one.
INSERT INTO AllgStatus ( StatusTyp, SchuetzeNr ) VALUES ( 'LetzterSchuetze', '0000000000' ) ;
