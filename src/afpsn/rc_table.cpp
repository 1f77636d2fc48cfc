// (to be written: drawing and edits of the R and C table)
